// The program's entry: the whole run lives in the main window's folder.
#include "ui/mainwindow/programrun.h"

int main(int argc, char **argv) { return RunProgram(argc, argv); }
