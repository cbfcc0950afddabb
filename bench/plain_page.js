// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// The four rules of the vacuum and the set-up controls, as few lines as a page needs.
'use strict';
const $ = (id) => document.getElementById(id);
const [left, right] = [$('CheckBox1').firstChild, $('CheckBox2').firstChild];
const inLeft = () => $('Image2').classList.contains('left');
const go = (toLeft) => {
  $('Image2').classList.toggle('left', toLeft);
  $('Image2').setAttribute('aria-description', toLeft ? 'In the left room' : 'In the right room');
};
$('RadioButton1').firstChild.onchange = () => go(true);
$('RadioButton2').firstChild.onchange = () => go(false);
left.onchange = () => { $('Image4').hidden = !left.checked; };
right.onchange = () => { $('Image5').hidden = !right.checked; };
$('Button2').onclick = () => {
  for (const mark of [left, right]) if (mark.checked) { mark.checked = false; mark.onchange(); }
  for (const r of document.querySelectorAll('input[type=radio]')) r.checked = false;
};
$('Button1').onclick = () => {
  let log = '';
  const dirty = (room) => !$(room).hidden;
  const clean = (room, word) => { $(room).hidden = true; log += word; };
  if (!inLeft() && dirty('Image5')) clean('Image5', 'Clean-');
  if (!inLeft() && dirty('Image4')) { go(true); log += 'Left-'; clean('Image4', 'Clean-'); }
  if (inLeft() && dirty('Image4')) clean('Image4', 'clean-');
  if (inLeft() && dirty('Image5')) { go(false); log += 'Right-'; clean('Image5', 'clean-'); }
  $('Edit1').value = log;
  $('said').textContent = log || 'Nothing to clean';
};
$('Button3').onclick = () => $('Form1').remove();
$('Button1').focus();
