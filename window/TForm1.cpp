#include "window/TForm1.h"

#include <QResource>

TForm1* Form1 = nullptr;

TForm1::TForm1() {
    const QResource definition(QStringLiteral(":/window/Form1.dfm"));
    CreateFromDefinition(
        QByteArrayView(reinterpret_cast<const char*>(definition.data()), definition.size()));
}

void TForm1::Button3Click(QObject*) {
    Close();
}
