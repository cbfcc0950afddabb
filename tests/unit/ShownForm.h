// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#pragma once

#include "QtPrinters.h"
#include "window/TForm1.h"

#include <QTest>
#include <memory>

// A new window, shown and ready for input, as the user meets it.
inline std::unique_ptr<TForm1> ShownForm() {
    auto form = std::make_unique<TForm1>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

inline void Click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton);
}
