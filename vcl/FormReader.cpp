// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/FormReader.h"

#include "vcl/ControlClasses.h"
#include "vcl/Pictures.h"
#include "vcl/TForm.h"

#include <QHash>
#include <QMetaProperty>
#include <vector>

namespace {

// Reads one definition into one window, in two phases: first the window's own properties and each
// control in turn, then the events. Pictures already decoded and events still to be bound are kept
// in the reader between the steps, so one instance serves one form.
class Reader {
public:
    explicit Reader(TForm& form) : form_(form) {}

    void Read(const ObjectDefinition& definition) {
        const QLatin1StringView formClass(form_.metaObject()->className());
        if (definition.className != formClass)
            Fail(definition.line, definition.name,
                 QStringLiteral("the window is a %1, not a %2")
                     .arg(formClass, definition.className));
        // The window's own properties are set before any control is made, and the controls follow
        // in the order of the definition.
        form_.setObjectName(definition.name);
        SetProperties(form_, definition);
        for (const ObjectDefinition& child : definition.children)
            CreateControl(child);
        // Both checks on fields and handlers come before the first event is bound, so a definition
        // that fails leaves no handler attached to the half-built window.
        CheckFields(definition);
        for (const Event& event : events_)
            event.property.write(event.target, event.handler);
    }

private:
    [[noreturn]] static void Fail(int line, const QString& where, const QString& what) {
        throw DefinitionError(
            QStringLiteral("line %1: %2: %3").arg(line).arg(where, what).toStdString());
    }

    void CreateControl(const ObjectDefinition& definition) {
        const ControlClass* control = FindControlClass(definition.className);
        if (!control)
            Fail(definition.line, definition.name,
                 QStringLiteral("unknown class %1").arg(definition.className));
        // Only one level of nesting is built: the window holds controls, and the error points at
        // the line of the first nested object.
        if (!definition.children.empty())
            Fail(definition.children.front().line, definition.name,
                 QStringLiteral("a %1 holds no other controls").arg(definition.className));
        // This must come before the new object is made and named, as it would otherwise find
        // itself.
        if (form_.findChild<QObject*>(definition.name, Qt::FindDirectChildrenOnly))
            Fail(definition.line, definition.name, QStringLiteral("a second object of that name"));
        // Needs a constructor marked Q_INVOKABLE that takes a QWidget*. With the form as parent,
        // the control belongs to the window at once, so a failure in a later step does not leak
        // it.
        QObject* object = control->meta->newInstance(Q_ARG(QWidget*, &form_));
        object->setObjectName(definition.name);
        PublishField(*object, definition);
        SetProperties(*object, definition);
    }

    void SetProperties(QObject& object, const ObjectDefinition& definition) {
        for (const PropertyDefinition& property : definition.properties)
            SetProperty(object, property, definition.name + '.' + property.name);
    }

    // A dotted name sets a property of a part, such as the font's name or the picture's data.
    void SetProperty(QObject& object, const PropertyDefinition& property, const QString& where) {
        // For Font.Name the path is Font, Name: the loop runs once and moves the target from the
        // control to its font, and Name is then looked up there. A name without a dot skips the
        // loop.
        QObject* target = &object;
        const QStringList path = property.name.split('.');
        for (qsizetype step = 0; step + 1 < path.size(); ++step) {
            const QMetaProperty part = FindProperty(*target, path[step], property.line, where);
            if (!(part.metaType().flags() & QMetaType::PointerToQObject))
                Fail(property.line, where, QStringLiteral("%1 has no parts").arg(path[step]));
            // The part is read from the live object, so a pointer property that is still null ends
            // the walk with an error.
            target = part.read(target).value<QObject*>();
            if (!target)
                Fail(property.line, where, QStringLiteral("%1 does not exist yet").arg(path[step]));
        }
        const QMetaProperty meta = FindProperty(*target, path.last(), property.line, where);
        if (!meta.isWritable())
            Fail(property.line, where, QStringLiteral("cannot be set"));
        const QVariant value = Convert(meta, property, where);
        // Events are bound once the whole window is built, so that no handler runs on a window
        // still being read, such as a check box's OnClick for its Checked line.
        if (meta.metaType() == QMetaType::fromType<TNotifyEvent>())
            events_.push_back({target, meta, value});
        else if (!meta.write(target, value))
            Fail(property.line, where, QStringLiteral("cannot be set"));
    }

    QMetaProperty FindProperty(const QObject& object, const QString& name, int line,
                               const QString& where) {
        // The search covers inherited properties too and is case-sensitive, so Qt's own widget
        // properties can be found as well as those of the control's class.
        const int index = object.metaObject()->indexOfProperty(name.toLatin1().constData());
        if (index < 0)
            Fail(line, where,
                 QStringLiteral("a %1 has no property %2")
                     .arg(QLatin1StringView(object.metaObject()->className()), name));
        return object.metaObject()->property(index);
    }

    QVariant Convert(const QMetaProperty& meta, const PropertyDefinition& property,
                     const QString& where) {
        const DefinitionValue& value = property.value;
        // Declared to return a QVariant only so that callers can write it in a return statement;
        // Fail throws, so no value ever comes back.
        const auto wrongKind = [&](const char* expected) -> QVariant {
            Fail(property.line, where,
                 QStringLiteral("expects %1").arg(QLatin1StringView(expected)));
        };
        // Enums are handled before the switch, since each has a type id of its own. The value must
        // be one of the enum's key names: a number is refused.
        if (meta.isEnumType()) {
            const auto* identifier = std::get_if<Identifier>(&value);
            if (!identifier)
                return wrongKind("a name");
            bool known = false;
            const int key = meta.enumerator().keyToValue(identifier->name.toLatin1(), &known);
            if (!known)
                Fail(property.line, where,
                     QStringLiteral("unknown value %1").arg(identifier->name));
            // Builds a variant of the property's own enum type from the key's number, rather than
            // a plain int.
            return QVariant(meta.metaType(), &key);
        }
        switch (meta.metaType().id()) {
        case QMetaType::Int:
            if (const auto* number = std::get_if<qint64>(&value))
                return int(*number);
            return wrongKind("a number");
        case QMetaType::Bool:
            // Only the exact spellings True and False pass; true, 1 and the quoted 'True' all end
            // in the error below.
            if (const auto* identifier = std::get_if<Identifier>(&value)) {
                if (identifier->name == "True" || identifier->name == "False")
                    return identifier->name == "True";
            }
            return wrongKind("True or False");
        case QMetaType::QString:
            if (const auto* text = std::get_if<QString>(&value))
                return *text;
            return wrongKind("a quoted text");
        case QMetaType::QImage:
            if (const auto* bytes = std::get_if<QByteArray>(&value))
                return Picture(*bytes, property.line, where);
            return wrongKind("picture bytes in braces");
        }
        // Stands outside the switch because this type's id is not a constant that a case label
        // could use.
        if (meta.metaType() == QMetaType::fromType<TNotifyEvent>()) {
            const auto* identifier = std::get_if<Identifier>(&value);
            if (!identifier)
                return wrongKind("a handler name");
            // Handlers are looked up on the form, even for a control's event. The lookup happens
            // while reading, so a misspelt name is reported with its line although the binding
            // comes later.
            TNotifyEvent handler = FindHandler(form_, identifier->name.toLatin1());
            if (!handler)
                Fail(
                    property.line, where,
                    QStringLiteral("%1 has no handler %2")
                        .arg(QLatin1StringView(form_.metaObject()->className()), identifier->name));
            return QVariant::fromValue(handler);
        }
        // Reached by a property of any other type, such as an object pointer named without one of
        // its parts.
        Fail(property.line, where, QStringLiteral("cannot be set from a definition"));
    }

    // The same bytes, such as one room shown twice, are decoded once and shared.
    QImage Picture(const QByteArray& bytes, int line, const QString& where) {
        // The key is the whole byte string, so two properties share an image only when their data
        // are identical.
        if (const auto decoded = pictures_.constFind(bytes); decoded != pictures_.constEnd())
            return *decoded;
        QString error;
        QImage image = DecodePictureData(bytes, &error);
        if (image.isNull())
            Fail(line, where, error);
        // Only images that decoded are stored: a null one has already thrown.
        pictures_.insert(bytes, image);
        return image;
    }

    // A control needs no field: one that no handler touches, such as a picture, may have none,
    // and is made all the same, owned by the window and found by its name. A name that the
    // window class publishes is a field, which must take the control; the properties of TForm
    // itself (Caption, Font, ...) are no fields, and their names name no control.
    void PublishField(QObject& object, const ObjectDefinition& definition) {
        const int index =
            form_.metaObject()->indexOfProperty(definition.name.toLatin1().constData());
        if (index < 0)
            return;
        // Qt numbers inherited properties first. If TForm and its bases had 80, indexes 0 to 79
        // would be theirs and 80 the first field of the derived class.
        if (index < TForm::staticMetaObject.propertyCount())
            Fail(definition.line, definition.name,
                 QStringLiteral("names a property of the window, not a field"));
        const QMetaProperty field = form_.metaObject()->property(index);
        // The variant holds a plain QObject*; Qt converts it to the field's pointer type and the
        // write returns false if the object is not of that class.
        if (!field.write(&form_, QVariant::fromValue(&object)))
            Fail(definition.line, definition.name,
                 QStringLiteral("a %1 cannot fill the field of type %2")
                     .arg(definition.className, QLatin1StringView(field.typeName())));
    }

    // The reverse of PublishField: it looks for fields that no object has filled, so it is
    // meaningful only after the last control is made. It starts past TForm's own properties and
    // passes over those that are not object pointers.
    void CheckFields(const ObjectDefinition& definition) {
        const QMetaObject* meta = form_.metaObject();
        for (int index = TForm::staticMetaObject.propertyCount(); index < meta->propertyCount();
             ++index) {
            const QMetaProperty field = meta->property(index);
            if ((field.metaType().flags() & QMetaType::PointerToQObject) &&
                !field.read(&form_).value<QObject*>())
                Fail(definition.line, definition.name,
                     QStringLiteral("no object for the field %1")
                         .arg(QLatin1StringView(field.name())));
        }
    }

    // One binding put off until the end. The target is the object that has the event property,
    // which for a dotted name is the part and not the control; it is not owned here and must
    // outlive the read.
    struct Event {
        QObject* target;
        QMetaProperty property;
        QVariant handler;
    };

    TForm& form_;
    // Lives only as long as the reader, so pictures are shared within one window's definition, not
    // between windows.
    QHash<QByteArray, QImage> pictures_;
    std::vector<Event> events_;
};

} // namespace

// The reader is a temporary, gone when the call ends. A DefinitionError passes through to the
// caller, and controls made before it remain children of the form.
void ReadForm(TForm& form, const ObjectDefinition& definition) {
    Reader(form).Read(definition);
}
