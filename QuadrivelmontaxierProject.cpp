// Quadrivelmontaxier: a calculator for whole numbers of base 2 to 10 that counts with digit
// strings. The one window is the program; closing it ends the run.
#include "QuadrivelmontaxierUnit.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    TQuadrivelmontaxierForm form;
    form.show();
    return application.exec();
}
