// The program entry: prepares the application, names it, creates the window (which fills the
// phrase table before it is first shown) and runs the event loop until the window closes.

#include "platform/application.h"
#include "platform/clock_random.h"
#include "window/main_form.h"

int main() {
    platform::ClockRandom random;
    platform::Application application;
    application.Initialize();
    application.SetTitle(u"Trelmondavix");
    application.CreateForm(Form1, random);
    return application.Run();
}
