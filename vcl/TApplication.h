#pragma once

#include "vcl/TForm.h"

#include <QApplication>
#include <memory>
#include <vector>

// The application object: it owns the forms and runs the message loop. The first form created
// is the main form; closing it ends the loop.
class TApplication {
public:
    TApplication();
    ~TApplication();

    void Initialize();

    template <class Form> void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        Adopt(std::move(form));
    }

    // Shows the main form and takes events until it is closed; then frees the forms.
    void Run();

    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

private:
    void Adopt(std::unique_ptr<TForm> form);

    std::unique_ptr<QApplication> qtApplication_;
    std::vector<std::unique_ptr<TForm>> forms_;
};

extern TApplication* Application;
