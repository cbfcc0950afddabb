// Any bytes as a window definition: the reader either builds the window or says what is wrong.

#include "vcl/FormReader.h"
#include "vcl/TForm.h"

#include <QApplication>
#include <cstdint>
#include <cstdlib>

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
        TForm form;
        ReadForm(form, ParseFormDefinition(
                           QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size))));
    } catch (const DefinitionError&) {
    }
    return 0;
}
