/*
 * Runs the game on the desktop host, whose result becomes the exit code.
 */
#include "desktop/Run.h"
#include "game/Kelvane.h"

int main(int argc, char** argv)
{
    return desktop::run(kelvane::programInfo(), argc, argv);
}
