#include "vcl/TApplication.h"
#include "window/TForm1.h"

int main() {
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->Run();
    return 0;
}
