#include <QApplication>

#include "ui/Unit1.h"
#include "ui/application_shell.h"

// The command line is not read; the exit code is 0 once the window is closed.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    apx::ui::InitialiseApplication(application);
    TForm1 Form1;
    Form1.show();
    QApplication::exec();
    return 0;
}
