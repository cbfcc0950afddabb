/*
 * Routes a push button's clicked signal to Click, which runs the OnClick handler.
 */
#include "vcl/TButton.h"

TButton::TButton(QWidget* owner)
    : QPushButton(owner), TButtonControl(static_cast<QAbstractButton&>(*this)) {
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
}
