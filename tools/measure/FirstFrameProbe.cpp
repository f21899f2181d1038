// Preloaded into a program, it ends the program at the moment it first hands pixels to the X server.
#include <cstdlib>

extern "C" void xcb_shm_put_image()
{
    std::_Exit(EXIT_SUCCESS);
}

extern "C" void xcb_put_image()
{
    std::_Exit(EXIT_SUCCESS);
}
