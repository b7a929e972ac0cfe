// GoogleTest main for tests that open real windows: one wx application for
// the whole run, with an active event loop that gt::pump drives.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};
wxIMPLEMENT_APP_NO_MAIN(TestApp);

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (!wxEntryStart(argc, argv)) return 1;
    wxTheApp->CallOnInit();
    int rc;
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator active(&loop);
        rc = RUN_ALL_TESTS();
    }
    wxEntryCleanup();
    return rc;
}
