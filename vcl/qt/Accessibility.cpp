// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/Accessibility.h"

#include "vcl/ControlClasses.h"
#include "vcl/DescriptionSignal.h"
#include "vcl/TEdit.h"
#include "vcl/TForm.h"
#include "vcl/TImage.h"
#include "vcl/TextRun.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QScreen>
#include <QWindow>
#include <cmath>
#include <memory>

namespace {
// Workaround for Qt 6.4's text box and Orca 43, which leave the last character of a text unread
// (MendTextRun tells why): a text that is another's, with the runs of its attributes mended. It
// can go when Qt's text box gives runs that Orca joins whole, which ScreenReader.OrcaKeyboardWalk
// tells, hearing the log whole without it.
class WholeRunText : public QAccessibleTextInterface {
public:
    explicit WholeRunText(QAccessibleTextInterface& inner) : inner_(inner) {}

    void selection(int index, int* start, int* end) const override {
        inner_.selection(index, start, end);
    }
    int selectionCount() const override { return inner_.selectionCount(); }
    void addSelection(int start, int end) override { inner_.addSelection(start, end); }
    void removeSelection(int index) override { inner_.removeSelection(index); }
    void setSelection(int index, int start, int end) override {
        inner_.setSelection(index, start, end);
    }
    int cursorPosition() const override { return inner_.cursorPosition(); }
    void setCursorPosition(int position) override { inner_.setCursorPosition(position); }
    QString text(int start, int end) const override { return inner_.text(start, end); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override {
        return inner_.textBeforeOffset(offset, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override {
        return inner_.textAfterOffset(offset, type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override {
        return inner_.textAtOffset(offset, type, start, end);
    }
    int characterCount() const override { return inner_.characterCount(); }
    QRect characterRect(int offset) const override { return inner_.characterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override { return inner_.offsetAtPoint(point); }
    void scrollToSubstring(int start, int end) override { inner_.scrollToSubstring(start, end); }
    QString attributes(int offset, int* start, int* end) const override {
        const QString attributes = inner_.attributes(offset, start, end);
        const TextRun run = MendTextRun(attributes, {*start, *end}, inner_.characterCount());
        *start = run.start;
        *end = run.end;
        return attributes;
    }

private:
    QAccessibleTextInterface& inner_;
};

// Workaround for Qt 6.4's AT-SPI bridge: a screen reader takes the places of things in the screen's
// pixels, while Qt's interfaces, and the bridge after them, give them in the window's
// device-independent ones: on a scaled screen a magnifier or a pointing aid would aim at the wrong
// place. This interface is another's, with its rectangle and its hit test in the screen's pixels;
// the scaling can go when the bridge gives the screen's pixels itself, which
// EndToEnd.ScreenReaderExtentsAtEveryScale tells without it.
class ScreenPixelAccessible : public QAccessibleInterface {
public:
    // The inner interface is in Qt's cache, which frees it when this one goes.
    explicit ScreenPixelAccessible(QAccessibleInterface* inner)
        : inner_(inner), innerId_(QAccessible::uniqueId(inner)) {}
    ~ScreenPixelAccessible() override { QAccessible::deleteAccessibleInterface(innerId_); }

    bool isValid() const override { return inner_->isValid(); }
    QObject* object() const override { return inner_->object(); }
    QWindow* window() const override { return inner_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        return inner_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return inner_->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPointF logical = ToLogical(QPoint(x, y));
        return inner_->childAt(qRound(logical.x()), qRound(logical.y()));
    }
    QAccessibleInterface* parent() const override { return inner_->parent(); }
    QAccessibleInterface* child(int index) const override { return inner_->child(index); }
    int childCount() const override { return inner_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return inner_->indexOfChild(child);
    }
    // An empty text box says so in its description, as Qt's says what its placeholder would show.
    QString text(QAccessible::Text t) const override {
        const QString text = inner_->text(t);
        if (t == QAccessible::Description && text.isEmpty())
            if (const auto* box = qobject_cast<const TEdit*>(object());
                box && box->Text().isEmpty())
                return QStringLiteral("empty");
        return text;
    }
    void setText(QAccessible::Text t, const QString& text) override { inner_->setText(t, text); }
    QAccessible::Role role() const override { return inner_->role(); }
    QAccessible::State state() const override { return inner_->state(); }
    QColor foregroundColor() const override { return inner_->foregroundColor(); }
    QColor backgroundColor() const override { return inner_->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        void* cast = inner_->interface_cast(type);
        if (type != QAccessible::TextInterface || !cast)
            return cast;
        if (!text_)
            text_ = std::make_unique<WholeRunText>(*static_cast<QAccessibleTextInterface*>(cast));
        return static_cast<QAccessibleTextInterface*>(text_.get());
    }

    // The whole control, where Qt's check box and radio button give only the part that takes a
    // click in Qt's own; in the screen's pixels, scaling edges rather than sizes, so that things
    // that meet on the screen meet here too.
    QRect rect() const override {
        const auto* widget = qobject_cast<const QWidget*>(object());
        if (!widget || !widget->isVisible())
            return {};
        const QRect logical(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        const qreal ratio = Ratio();
        if (ratio == 1)
            return logical;
        const QPointF origin = Origin();
        const auto scaled = [&](QPoint point) {
            const QPointF device = origin + (QPointF(point) - origin) * ratio;
            return QPoint(qRound(device.x()), qRound(device.y()));
        };
        return {scaled(logical.topLeft()),
                scaled(logical.topLeft() + QPoint(logical.width(), logical.height())) -
                    QPoint(1, 1)};
    }

private:
    const QScreen* Screen() const {
        const QWindow* shown = window();
        return shown ? shown->screen() : nullptr;
    }
    qreal Ratio() const {
        const QWindow* shown = window();
        return shown ? shown->devicePixelRatio() : 1;
    }
    // A screen's top-left corner is at the same place in both kinds of pixel.
    QPointF Origin() const {
        const QScreen* screen = Screen();
        return screen ? QPointF(screen->geometry().topLeft()) : QPointF();
    }
    QPointF ToLogical(QPoint device) const {
        const QPointF origin = Origin();
        return origin + (QPointF(device) - origin) / Ratio();
    }

    QAccessibleInterface* inner_;
    QAccessible::Id innerId_;
    std::unique_ptr<WholeRunText> text_;
};

bool makingInner = false;

// The interface Qt makes for a control of one of its own classes, made and cached by Qt; or, for
// the layer's own, the one given, put into the cache.
QAccessibleInterface* Inner(QObject* object, QAccessibleInterface* own = nullptr) {
    if (own) {
        QAccessible::registerAccessibleInterface(own);
        return own;
    }
    makingInner = true;
    QAccessibleInterface* inner = QAccessible::queryAccessibleInterface(object);
    makingInner = false;
    return inner;
}

QAccessibleInterface* LayerAccessible(const QString& className, QObject* object) {
    // Qt asks for every object a screen reader meets, the application among them.
    auto* widget = qobject_cast<QWidget*>(object);
    if (makingInner || !widget)
        return nullptr;
    QAccessibleInterface* inner = nullptr;
    // A screen reader meets a form as a window of its own, not as a pane inside one, a picture
    // as an image with the name and description it carries, and the other controls as the Qt
    // controls they are.
    if (className == QLatin1StringView(TForm::staticMetaObject.className()))
        inner = Inner(object, new QAccessibleWidget(widget, QAccessible::Window));
    else if (className == QLatin1StringView(TImage::staticMetaObject.className()))
        inner = Inner(object, new QAccessibleWidget(widget, QAccessible::Graphic));
    else if (FindControlClass(className.toStdString()))
        inner = Inner(object);
    return inner ? new ScreenPixelAccessible(inner) : nullptr;
}
} // namespace

namespace {
// A control that carries a message as its description: what it was described as before, which it
// is again once the focus leaves it or it is hidden. One a control, made with its first message.
class Announcement : public QObject {
public:
    explicit Announcement(QWidget& carrier) : QObject(&carrier), carrier_(carrier) {
        carrier.installEventFilter(this);
    }

    static Announcement& Of(QWidget& carrier) {
        for (QObject* child : carrier.children())
            if (auto* announcement = dynamic_cast<Announcement*>(child))
                return *announcement;
        return *new Announcement(carrier);
    }

    void Carry(const QString& message) {
        if (!carrying_)
            description_ = carrier_.accessibleDescription();
        carrying_ = true;
        carrier_.setAccessibleDescription(message);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (carrying_ && (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide)) {
            carrying_ = false;
            carrier_.setAccessibleDescription(description_);
        }
        return false;
    }

private:
    QWidget& carrier_;
    bool carrying_ = false;
    QString description_;
};

} // namespace

// Workaround for Qt 6.4 and Orca 43: Qt has no event that asks a screen reader to say something,
// and Orca listens for no announcement; but it says at once the new description of the control
// that has the focus. That control, or the window when none has it, carries the message as its
// description until the focus leaves it; it can go when Qt 6.8's QAccessibleAnnouncementEvent
// reaches an Orca that says it, which ScreenReader.OrcaKeyboardWalk tells.
void Announce(QWidget& window, const QString& message) {
    QWidget* carrier = window.focusWidget() ? window.focusWidget() : &window;
    Announcement::Of(*carrier).Carry(message);
    TellNewDescription(*carrier);
}

void InstallLayerAccessibility() {
    static const bool installed = (QAccessible::installFactory(LayerAccessible), true);
    Q_UNUSED(installed);
}
