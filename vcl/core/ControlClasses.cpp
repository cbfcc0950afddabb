// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/ControlClasses.h"

#include "vcl/TButton.h"
#include "vcl/TCheckBox.h"
#include "vcl/TEdit.h"
#include "vcl/TForm.h"
#include "vcl/TImage.h"
#include "vcl/TPicture.h"
#include "vcl/TRadioButton.h"

#include <type_traits>

namespace {

// One registration line for each property of a class C; a setter of a base class serves for C.
template <class C> class Register {
public:
    explicit Register(ClassProperties& into) : into_(into) {}

    template <class Base> void Number(const char* name, void (Base::*set)(int)) {
        Add(name, PropertyKind::Number, Call<int>(set));
    }
    template <class Base, class E>
    void Enumeration(const char* name, void (Base::*set)(E),
                     std::vector<std::pair<std::string, int>> keys) {
        Add(name, PropertyKind::Enumeration, Call<int>(set));
        into_.properties.back().keys = std::move(keys);
    }
    template <class Base> void Flag(const char* name, void (Base::*set)(bool)) {
        Add(name, PropertyKind::Flag, Call<bool>(set));
    }
    template <class Base> void Text(const char* name, void (Base::*set)(const String&)) {
        Add(name, PropertyKind::Text, Call<String>(set));
    }
    void Picture(const char* name) {
        Add(name, PropertyKind::Picture, [](TObject& target, const PropertyValue& value) {
            const DefinedPicture& data = std::get<DefinedPicture>(value);
            return Of(target).Load(*data.bytes, *data.cache);
        });
    }
    template <class Base> void Event(const char* name, void (Base::*set)(const TNotifyEvent&)) {
        Add(name, PropertyKind::Event, Call<TNotifyEvent>(set));
    }
    template <class Base, class P>
    void Part(const char* name, P* (Base::*get)() const, const ClassProperties& partClass) {
        static_assert(std::is_base_of_v<Base, C>);
        Add(name, PropertyKind::Part, {});
        into_.properties.back().part = [get](TObject& target) -> TObject* {
            Base& object = Of(target);
            return (object.*get)();
        };
        into_.properties.back().partClass = &partClass;
    }

private:
    static C& Of(TObject& target) { return static_cast<C&>(target); }

    // The setter is called on the object as the class that declares it, so that no pointer to a
    // member is converted from one class to another.
    template <class Held, class Base, class Parameter>
    static decltype(PublishedProperty::set) Call(void (Base::*set)(Parameter)) {
        static_assert(std::is_base_of_v<Base, C>);
        return [set](TObject& target, const PropertyValue& value) {
            Base& object = Of(target);
            (object.*set)(static_cast<std::decay_t<Parameter>>(std::get<Held>(value)));
            return std::string();
        };
    }

    void Add(const char* name, PropertyKind kind, decltype(PublishedProperty::set) set) {
        into_.properties.push_back({name, kind, std::move(set), {}, {}, nullptr});
    }

    ClassProperties& into_;
};

const std::vector<std::pair<std::string, int>> colors = {{"clBtnFace", Vcl::clBtnFace},
                                                         {"clWindow", Vcl::clWindow},
                                                         {"clWindowText", Vcl::clWindowText}};

template <class C> void ControlProperties(Register<C>& add) {
    add.Number("Left", &C::SetLeft);
    add.Number("Top", &C::SetTop);
    add.Number("Width", &C::SetWidth);
    add.Number("Height", &C::SetHeight);
    add.Flag("Visible", &C::SetVisible);
    add.Text("AccessibleName", &C::SetAccessibleName);
    add.Text("AccessibleDescription", &C::SetAccessibleDescription);
}

template <class C> void WinControlProperties(Register<C>& add) {
    ControlProperties(add);
    add.Number("TabOrder", &C::SetTabOrder);
}

template <class C> void ButtonControlProperties(Register<C>& add) {
    WinControlProperties(add);
    add.Text("Caption", &C::SetCaption);
    add.Event("OnClick", &C::SetOnClick);
}

template <class C> void CheckableProperties(Register<C>& add) {
    ButtonControlProperties(add);
    add.Flag("Checked", &C::SetChecked);
}

const ClassProperties& PictureProperties() {
    static const ClassProperties properties = [] {
        ClassProperties picture{"TPicture", {}};
        Register<TPicture>(picture).Picture("Data");
        return picture;
    }();
    return properties;
}

const ClassProperties& FontProperties() {
    static const ClassProperties properties = [] {
        ClassProperties font{"TFont", {}};
        Register<TFont> add(font);
        add.Text("Name", &TFont::SetName);
        add.Number("Height", &TFont::SetHeight);
        add.Enumeration("Color", &TFont::SetColor, colors);
        add.Enumeration("Charset", &TFont::SetCharset, {{"DEFAULT_CHARSET", Vcl::DEFAULT_CHARSET}});
        return font;
    }();
    return properties;
}

template <class C> ControlClass Control(const char* name, void (*properties)(Register<C>&)) {
    ControlClass control{{name, {}}, [](TForm& owner) -> TObject* { return new C(&owner); }};
    Register<C> add(control.properties);
    properties(add);
    return control;
}

void ImageProperties(Register<TImage>& add) {
    ControlProperties(add);
    add.Part("Picture", &TImage::Picture, PictureProperties());
}

void EditProperties(Register<TEdit>& add) {
    WinControlProperties(add);
    add.Text("Text", &TEdit::SetText);
}

} // namespace

const PublishedProperty* ClassProperties::Find(std::string_view name) const {
    for (const PublishedProperty& property : properties)
        if (property.name == name)
            return &property;
    return nullptr;
}

const ControlClass* FindControlClass(std::string_view className) {
    static const std::vector<ControlClass> classes = {
        Control<TImage>("TImage", ImageProperties),
        Control<TButton>("TButton", ButtonControlProperties<TButton>),
        Control<TRadioButton>("TRadioButton", CheckableProperties<TRadioButton>),
        Control<TCheckBox>("TCheckBox", CheckableProperties<TCheckBox>),
        Control<TEdit>("TEdit", EditProperties),
    };
    for (const ControlClass& control : classes)
        if (control.properties.className == className)
            return &control;
    return nullptr;
}

const ClassProperties& FormProperties() {
    static const ClassProperties properties = [] {
        ClassProperties form{"TForm", {}};
        Register<TForm> add(form);
        add.Text("Caption", &TForm::SetCaption);
        add.Number("Left", &TForm::SetLeft);
        add.Number("Top", &TForm::SetTop);
        add.Number("Width", &TForm::SetWidth);
        add.Number("Height", &TForm::SetHeight);
        add.Enumeration("Color", &TForm::SetColor, colors);
        add.Part("Font", &TForm::Font, FontProperties());
        add.Part("Icon", &TForm::Icon, PictureProperties());
        add.Number("PixelsPerInch", &TForm::SetPixelsPerInch);
        add.Event("OnCreate", &TForm::SetOnCreate);
        return form;
    }();
    return properties;
}
