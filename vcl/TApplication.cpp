#include "vcl/TApplication.h"

#include <cstdio>
#include <cstdlib>

namespace {
// The program takes no command line; Qt still wants one that outlives the application.
int argumentCount = 1;
char programName[] = "sweeplet";
char* arguments[] = {programName, nullptr};

TApplication instance;
} // namespace

TApplication* Application = &instance;

TApplication::TApplication() = default;

TApplication::~TApplication() {
    forms_.clear();
    qtApplication_.reset();
}

void TApplication::Initialize() {
    if (!QApplication::instance())
        qtApplication_ = std::make_unique<QApplication>(argumentCount, arguments);
}

void TApplication::Abort(const char* formClass, const DefinitionError& error) {
    std::fprintf(stderr, "%s: cannot create the window %s: %s\n", programName, formClass,
                 error.what());
    forms_.clear();
    qtApplication_.reset();
    std::exit(1);
}

void TApplication::Run() {
    if (TForm* main = MainForm()) {
        main->show();
        QApplication::exec();
    }
    forms_.clear();
    qtApplication_.reset();
}
