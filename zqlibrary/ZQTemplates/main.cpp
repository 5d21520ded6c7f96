/*
 * Hands the program's description and the command line to the desktop runner, whose result becomes
 * the exit code.
 */
#include "StartUp.h"
#include "desktop/Run.h"

int main(int argc, char** argv)
{
    return desktop::run(starter::programInfo(), argc, argv);
}
