#include <QGuiApplication>

#include <gmock/gmock.h>

#ifdef __SANITIZE_ADDRESS__
// GCC 12's leak checker takes a block of dynamic thread-local storage that starts 16 bytes past a page boundary for one
// with the header of an older C library: it reads a size from the allocator's own header in front of the block and
// scans memory that is not there, and the run ends in a crash. The JPEG library's block on the main thread lands there
// in some runs, depending on what was allocated before it. Not following __tls_get_addr leaves such blocks unscanned,
// which can only report more leaks, never fewer.
extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "intercept_tls_get_addr=0";
}
#endif

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
