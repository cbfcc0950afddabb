// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/FormReader.h"

#include "vcl/ControlClasses.h"
#include "vcl/Published.h"
#include "vcl/TForm.h"
#include "vcl/TPicture.h"

#include <map>
#include <set>
#include <vector>

namespace {

// Applies a parsed window definition to a live form through lookup tables, and throws at the first
// entry that does not resolve. The form's own properties go first; then each child is created,
// named, entered in the lookup map, stored in its field if it has one, and given its properties.
// Each property line takes one path: its dotted name is followed to a target object, its value is
// converted to the kind the table asks for, and the result is set at once or, for an event,
// queued. One Reader serves one read, since its names, controls and queue build up as it goes.
class Reader {
public:
    explicit Reader(TForm& form) : form_(form), class_(form.Published()) {}

    // The order matters: the window's own lines run before any control is created here, the field
    // check needs all the children made, and the queued events go last, in the order they were
    // read.
    void Read(const ObjectDefinition& definition) {
        if (definition.className != class_.name)
            Fail(definition.line, definition.name,
                 std::string("the window is a ") + class_.name + ", not a " + definition.className);
        NameObject(form_, definition.name);
        SetProperties(form_, FormProperties(), definition);
        for (const ObjectDefinition& child : definition.children)
            CreateControl(child);
        CheckFields(definition);
        for (const Event& event : events_)
            event.property->set(*event.target, event.handler);
    }

private:
    [[noreturn]] static void Fail(int line, const std::string& where, const std::string& what) {
        throw DefinitionError("line " + std::to_string(line) + ": " + where + ": " + what);
    }

    void CreateControl(const ObjectDefinition& definition) {
        const ControlClass* control = FindControlClass(definition.className);
        if (!control)
            Fail(definition.line, definition.name, "unknown class " + definition.className);
        // Only the window may hold children, although ObjectDefinition can nest deeper. The
        // refusal comes before the control is created and gives the first child's line.
        if (!definition.children.empty())
            Fail(definition.children.front().line, definition.name,
                 "a " + definition.className + " holds no other controls");
        if (!names_.insert(definition.name).second)
            Fail(definition.line, definition.name, "a second object of that name");
        TObject* object = control->create(form_);
        NameObject(*object, definition.name);
        // Entered before the field is filled, so that SetProperty can look up the class of a
        // control it reaches through a field; at() throws std::out_of_range for an object that is
        // not in the map.
        controls_[object] = control;
        PublishField(*object, definition);
        SetProperties(*object, control->properties, definition);
    }

    void SetProperties(TObject& object, const ClassProperties& properties,
                       const ObjectDefinition& definition) {
        for (const PropertyDefinition& property : definition.properties)
            SetProperty(object, properties, property, definition.name + '.' + property.name);
    }

    // The class name a message gives for an object: the window's own class for the window.
    std::string ClassName(const TObject& object, const ClassProperties& properties) const {
        return &object == static_cast<const TObject*>(&form_) ? class_.name : properties.className;
    }

    // A dotted name sets a property of a part, such as the font's name or the picture's data; on
    // the window, a field's name reaches the control in it.
    void SetProperty(TObject& object, const ClassProperties& properties,
                     const PropertyDefinition& definition, const std::string& where) {
        TObject* target = &object;
        const ClassProperties* targetClass = &properties;
        std::vector<std::string> path;
        // Splits the name at its dots. For Font.Name the first dot is at 4, which gives Font and
        // moves start to 5; the next search finds none, and substr then takes the rest, Name.
        for (std::size_t start = 0;;) {
            const std::size_t dot = definition.name.find('.', start);
            path.push_back(definition.name.substr(start, dot - start));
            if (dot == std::string::npos)
                break;
            start = dot + 1;
        }
        // Follows each name but the last, which is the property to set; a name without dots skips
        // the loop. The target and its class must move together, as the next name is looked up in
        // the table of the object just reached.
        for (std::size_t step = 0; step + 1 < path.size(); ++step) {
            if (const PublishedField* field = WindowField(*target, path[step])) {
                target = field->read(form_);
                if (!target)
                    Fail(definition.line, where, path[step] + " does not exist yet");
                targetClass = &controls_.at(target)->properties;
                continue;
            }
            const PublishedProperty& part =
                FindProperty(*target, *targetClass, path[step], definition.line, where);
            if (part.kind != PropertyKind::Part)
                Fail(definition.line, where, path[step] + " has no parts");
            target = part.part(*target);
            targetClass = part.partClass;
        }
        // A path may pass through a control field but not end at one, so no line can replace the
        // control a field holds.
        if (WindowField(*target, path.back()))
            Fail(definition.line, where, "cannot be set from a definition");
        const PublishedProperty& property =
            FindProperty(*target, *targetClass, path.back(), definition.line, where);
        if (property.kind == PropertyKind::Part)
            Fail(definition.line, where, "cannot be set");
        // Converted before an event is queued, so an unknown handler name fails here, with the
        // property's own line.
        PropertyValue value = Convert(property, definition, where);
        // Events are bound once the whole window is built, so that no handler runs on a window
        // still being read, such as a check box's OnClick for its Checked line.
        if (property.kind == PropertyKind::Event) {
            events_.push_back({target, &property, std::move(value)});
            return;
        }
        // The setter answers with its reason for refusing the value; an empty text means it was
        // accepted.
        if (const std::string why = property.set(*target, value); !why.empty())
            Fail(definition.line, where, why);
    }

    const PublishedField* WindowField(const TObject& target, const std::string& name) const {
        // Field names count only on the window itself; on a control or a part the same name is
        // looked up as an ordinary property.
        if (&target != static_cast<const TObject*>(&form_))
            return nullptr;
        return class_.FindField(name);
    }

    const PublishedProperty& FindProperty(const TObject& object, const ClassProperties& properties,
                                          const std::string& name, int line,
                                          const std::string& where) const {
        const PublishedProperty* property = properties.Find(name);
        if (!property)
            Fail(line, where, "a " + ClassName(object, properties) + " has no property " + name);
        return *property;
    }

    // The property's kind picks the case, not the form of the value, so a quoted '5' for a Number
    // is refused rather than read as 5.
    PropertyValue Convert(const PublishedProperty& property, const PropertyDefinition& definition,
                          const std::string& where) {
        const DefinitionValue& value = definition.value;
        // Never returns, as Fail throws; the declared result type only lets each case end in a
        // return statement.
        const auto wrongKind = [&](const char* expected) -> PropertyValue {
            Fail(definition.line, where, std::string("expects ") + expected);
        };
        const auto* identifier = std::get_if<Identifier>(&value);
        switch (property.kind) {
        case PropertyKind::Enumeration:
            if (!identifier)
                return wrongKind("a name");
            for (const auto& [key, number] : property.keys)
                if (key == identifier->name)
                    return number;
            Fail(definition.line, where, "unknown value " + identifier->name);
        case PropertyKind::Number:
            if (const auto* number = std::get_if<std::int64_t>(&value))
                return int(*number);
            return wrongKind("a number");
        case PropertyKind::Flag:
            // The spelling must match exactly: true in lower case, or 'True' in quotes, is
            // refused.
            if (identifier && (identifier->name == "True" || identifier->name == "False"))
                return identifier->name == "True";
            return wrongKind("True or False");
        case PropertyKind::Text:
            if (const auto* text = std::get_if<std::string>(&value))
                return ToString(*text);
            return wrongKind("a quoted text");
        case PropertyKind::Picture:
            // Carries pointers to the definition's bytes and to the shared cache, so both must
            // stay alive while the setter uses them.
            if (const auto* bytes = std::get_if<Bytes>(&value))
                return DefinedPicture{bytes, &pictures_};
            return wrongKind("picture bytes in braces");
        case PropertyKind::Event:
            if (!identifier)
                return wrongKind("a handler name");
            // Captures the form and the function pointer by value and nothing of the Reader, which
            // is gone by the time an event fires. The form pointer is not owning, so the handler
            // must not be called after the form is destroyed.
            if (const PublishedHandler* handler = class_.FindHandler(identifier->name))
                return TNotifyEvent([form = &form_, call = handler->call](TObject* sender) {
                    call(*form, sender);
                });
            Fail(definition.line, where,
                 std::string(class_.name) + " has no handler " + identifier->name);
        // SetProperty refuses a Part before it converts anything; the case leads to the failure
        // below the switch.
        case PropertyKind::Part:
            break;
        }
        Fail(definition.line, where, "cannot be set from a definition");
    }

    // A control needs no field: one that no handler touches, such as a picture, may have none,
    // and is made all the same, owned by the window and found by its name. A name that the
    // window class publishes is a field, which must take the control; the properties of the
    // window itself (Caption, Font, ...) are no fields, and their names name no control.
    void PublishField(TObject& object, const ObjectDefinition& definition) {
        if (FormProperties().Find(definition.name))
            Fail(definition.line, definition.name, "names a property of the window, not a field");
        const PublishedField* field = class_.FindField(definition.name);
        if (field && !field->fill(form_, &object))
            Fail(definition.line, definition.name,
                 "a " + definition.className + " cannot fill the field of type " + field->typeName);
    }

    // A field still null after all the children are made has no object of its name. There is no
    // line to blame for that, so the message gives the window's.
    void CheckFields(const ObjectDefinition& definition) {
        for (const PublishedField& field : class_.fields)
            if (!field.read(form_))
                Fail(definition.line, definition.name,
                     std::string("no object for the field ") + field.name);
    }

    // A postponed setter call; the target and the table entry are borrowed and must stay in place
    // until Read binds the events.
    struct Event {
        TObject* target;
        const PublishedProperty* property;
        PropertyValue handler;
    };

    TForm& form_;
    const PublishedClass& class_;
    PictureCache pictures_;
    std::set<std::string> names_;
    std::map<const TObject*, const ControlClass*> controls_;
    std::vector<Event> events_;
};

} // namespace

// The Reader is a temporary, so its maps and queue go at the end of this statement, also when a
// DefinitionError passes through.
void ReadForm(TForm& form, const ObjectDefinition& definition) {
    Reader(form).Read(definition);
}
