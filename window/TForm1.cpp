#include "window/TForm1.h"

TForm1* Form1 = nullptr;

namespace {
template <class Control>
Control* Place(TForm& form, int left, int top, int width, int height, const char* handler = {}) {
    auto* control = new Control(&form);
    control->move(left, top);
    control->resize(width, height);
    if constexpr (requires { control->SetOnClick(TNotifyEvent()); }) {
        if (handler)
            control->SetOnClick(FindHandler(form, handler));
    }
    return control;
}

QImage Plain(int width, int height, Qt::GlobalColor color) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}
} // namespace

TForm1::TForm1() {
    SetCaption("sweeplet");
    SetLeft(221);
    SetTop(154);
    SetWidth(475);
    SetHeight(480);
    Font()->SetName("MS Sans Serif");
    SetOnCreate(FindHandler(*this, "FormCreate"));

    Image3 = Place<TImage>(*this, 31, 72, 202, 201);
    Image1 = Place<TImage>(*this, 247, 72, 202, 201);
    Image2 = Place<TImage>(*this, 100, 88, 65, 57);
    Image4 = Place<TImage>(*this, 160, 208, 41, 33);
    Image5 = Place<TImage>(*this, 296, 208, 41, 33);
    Button1 = Place<TButton>(*this, 167, 400, 81, 33, "Button1Click");
    RadioButton1 = Place<TRadioButton>(*this, 40, 288, 105, 33, "RadioButton1Click");
    RadioButton2 = Place<TRadioButton>(*this, 288, 288, 113, 25, "RadioButton2Click");
    CheckBox1 = Place<TCheckBox>(*this, 40, 344, 105, 33, "CheckBox1Click");
    CheckBox2 = Place<TCheckBox>(*this, 288, 328, 97, 33, "CheckBox2Click");
    Button3 = Place<TButton>(*this, 48, 400, 75, 33, "Button3Click");
    Edit1 = Place<TEdit>(*this, 40, 32, 121, 21);
    Button2 = Place<TButton>(*this, 288, 400, 75, 25, "Button2Click");

    Button1->SetCaption("clean");
    RadioButton1->SetCaption("Leftroom");
    RadioButton2->SetCaption("Rightroom");
    CheckBox1->SetCaption("LAshghal");
    CheckBox2->SetCaption("RAshghal");
    Button3->SetCaption("exit");
    Button2->SetCaption("start");
    for (TImage* room : {Image3, Image1})
        room->Picture()->SetData(Plain(235, 215, Qt::white));
    Image2->Picture()->SetData(Plain(66, 57, Qt::darkGray));
    for (TImage* rubbish : {Image4, Image5}) {
        rubbish->Picture()->SetData(Plain(44, 38, Qt::black));
        rubbish->SetVisible(false);
    }

    DoCreate();
}

void TForm1::Button3Click(QObject*) {
    Close();
}
