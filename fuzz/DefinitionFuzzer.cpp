// Any bytes as a window definition: the reader either builds the window or says what is wrong.

#include "vcl/FormReader.h"
#include "vcl/TButton.h"
#include "vcl/TForm.h"

#include <QApplication>
#include <cstdint>
#include <cstdlib>

// A window with a field and a handler that uses it, as the program's own window has.
class TFuzzForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(TButton* Button1 MEMBER Button1)

public:
    TButton* Button1 = nullptr;
    Q_INVOKABLE void Button1Click(QObject*) { Button1->SetCaption(Button1->Caption() + '-'); }
};

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static int argc = 1;
    static char name[] = "definition_fuzzer";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        TFuzzForm form;
        ReadForm(form, ParseFormDefinition(
                           QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size))));
    } catch (const DefinitionError&) {
    }
    return 0;
}

#include "DefinitionFuzzer.moc"
