#include "vcl/TForm.h"

#include "vcl/FormReader.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QPixmap>

QColor ToQColor(Vcl::TColor color) {
    const QPalette palette = QApplication::palette();
    switch (color) {
    case Vcl::clBtnFace:
        return palette.color(QPalette::Button);
    case Vcl::clWindow:
        return palette.color(QPalette::Base);
    case Vcl::clWindowText:
        return palette.color(QPalette::WindowText);
    }
    return {};
}

TFont::TFont(QObject* owner) : QObject(owner) {}

void TFont::SetName(const QString& name) {
    if (name == name_)
        return;
    name_ = name;
    emit Changed();
}

void TFont::SetHeight(int height) {
    if (height == height_)
        return;
    height_ = height;
    emit Changed();
}

void TFont::SetColor(Vcl::TColor color) {
    if (color == color_)
        return;
    color_ = color;
    emit Changed();
}

QFont TFont::ToQFont() const {
    QFont font;
    if (!name_.isEmpty())
        font.setFamilies({name_});
    font.setStyleHint(QFont::SansSerif);
    if (height_ < 0)
        font.setPixelSize(-height_);
    else if (height_ > 0)
        font.setPointSize(height_);
    return font;
}

TForm::TForm() : font_(new TFont(this)), icon_(new TPicture(this)) {
    connect(icon_, &TPicture::Changed, this,
            [this] { setWindowIcon(QIcon(QPixmap::fromImage(icon_->Data()))); });
    // The window's font is also the application's, so that Qt has one font to load at start-up
    // rather than its default and this one.
    connect(font_, &TFont::Changed, this, [this] {
        setFont(font_->ToQFont());
        QApplication::setFont(font());
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, ToQColor(font_->Color()));
        setPalette(palette);
    });
    ApplyColor();
}

void TForm::SetLeft(int left) {
    move(left, Top());
}

void TForm::SetTop(int top) {
    move(Left(), top);
}

void TForm::SetWidth(int width) {
    outerSize_.setWidth(width);
    ApplyOuterSize();
}

void TForm::SetHeight(int height) {
    outerSize_.setHeight(height);
    ApplyOuterSize();
}

void TForm::SetColor(Vcl::TColor color) {
    if (color == color_)
        return;
    color_ = color;
    ApplyColor();
}

void TForm::ApplyColor() {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ToQColor(color_));
    setPalette(palette);
}

void TForm::CreateFromDefinition(QByteArrayView definition) {
    ReadForm(*this, ParseFormDefinition(definition));
    if (onCreate_)
        onCreate_(this);
}

void TForm::ApplyOuterSize() {
    appliedFrame_ = frameGeometry().size() - size();
    resize(outerSize_.expandedTo({1, 1}) - appliedFrame_);
}

bool TForm::event(QEvent* event) {
    // The window manager's frame is known only once the window is mapped; the outer size then
    // shrinks the client area by it, once.
    if (event->type() == QEvent::Move || event->type() == QEvent::Show) {
        if (!outerSize_.isEmpty() && frameGeometry().size() - size() != appliedFrame_)
            ApplyOuterSize();
    }
    return QWidget::event(event);
}
