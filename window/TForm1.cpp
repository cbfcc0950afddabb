#include "window/TForm1.h"

TForm1* Form1 = nullptr;

TForm1::TForm1() {
    CreateFromResource(QStringLiteral(":/window/Form1.dfm"));
}

void TForm1::Button3Click(QObject*) {
    Close();
}
