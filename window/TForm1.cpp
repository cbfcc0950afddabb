#include "window/TForm1.h"

#include <QIcon>
#include <QResource>

TForm1* Form1 = nullptr;

TForm1::TForm1() {
    setWindowIcon(QIcon(QStringLiteral(":/assets/icon.png")));
    CreateFromDefinition(QResource(QStringLiteral(":/window/Form1.dfm")).uncompressedData());
}

void TForm1::Button3Click(QObject*) {
    Close();
}
