// The program entry: prepares the application, names it, creates the window (which fills the
// phrase table before it is first shown) and runs the event loop until the window closes.

#include "dictionary/lookup.h"
#include "phrase_store/phrase_table.h"
#include "platform/application.h"
#include "platform/clock_random.h"
#include "platform/memory.h"
#include "window/main_form.h"

int main() {
    platform::ClockRandom random;
    platform::Application application;
    {
        // While the toolkit starts, a thread of its own backs the phrase table and the row
        // digests with pages; it stops before FormCreate fills them.
        const auto digests = DigestStorage();
        const std::span<std::byte> storage[] = {std::as_writable_bytes(std::span(PhraseTable)),
                                                digests[0], digests[1]};
        const platform::BackgroundPrefault pages(storage);
        application.Initialize();
    }
    application.SetTitle(u"Trelmondavix");
    application.CreateForm(Form1, random);
    return application.Run();
}
