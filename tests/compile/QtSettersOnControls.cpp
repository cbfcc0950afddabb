// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// Not built with the tests: qt_setters.sh compiles it and expects each line marked "refused" to
// fail, because a control changes through the layer's properties alone.
#include "vcl/TButton.h"
#include "vcl/TCheckBox.h"
#include "vcl/TEdit.h"
#include "vcl/TImage.h"
#include "vcl/TRadioButton.h"

void CallQtSetters(TRadioButton& radio, TCheckBox& box, TButton& button, TEdit& edit,
                   TImage& image) {
    radio.setChecked(false);              // refused
    box.setChecked(true);                 // refused
    box.toggle();                         // refused
    button.setText(QString());            // refused
    edit.setText(QString());              // refused
    image.setVisible(false);              // refused
    image.hide();                         // refused
    box.show();                           // refused
    edit.setHidden(true);                 // refused
    radio.move(100, 0);                   // refused
    button.move(QPoint(100, 0));          // refused
    image.setGeometry(0, 0, 10, 10);      // refused
    box.setGeometry(QRect(0, 0, 10, 10)); // refused
    edit.resize(10, 10);                  // refused
    image.setAccessibleDescription({});   // refused
    button.setAccessibleName({});         // refused

    radio.SetChecked(false);
    box.SetChecked(true);
    button.SetCaption(QString());
    edit.SetText(QString());
    image.SetVisible(false);
    radio.SetLeft(100);
    image.SetWidth(10);
    image.SetAccessibleDescription({});
    button.SetAccessibleName({});
}
