// The program entry: prepares the application, names it, creates the window (which fills the
// phrase table before it is first shown) and runs the event loop until the window closes.

#include "phrase_store/phrase_table.h"
#include "platform/application.h"
#include "platform/clock_random.h"
#include "platform/memory.h"
#include "window/lookup.h"
#include "window/main_form.h"

int main() {
    // While the toolkit starts, the system backs the storage that FormCreate fills with pages.
    const auto digests = DigestStorage();
    const platform::BackgroundPrefault pages(
        {std::as_writable_bytes(std::span(PhraseTable)), digests[0], digests[1]});
    platform::ClockRandom random;
    platform::Application application;
    application.Initialize();
    application.SetTitle(u"Trelmondavix");
    application.CreateForm(Form1, random);
    return application.Run();
}
