#pragma once
// The application object: prepares the toolkit, names the program to the desktop, creates
// the main form and runs the event loop until that form's window is closed. The program
// reads no command line: the toolkit is started without the process's arguments.

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/form.h"

namespace platform {

class Application {
  public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Starts the toolkit; runs nothing of the program's own. Without a display the toolkit
    // reports why on stderr and the process exits with status 1.
    void Initialize();
    // The name the desktop groups the program's windows and taskbar entry under. It is never
    // added to a window's caption.
    void SetTitle(std::u16string_view title);
    // Creates the main form into `reference` (see NewForm): its OnCreate has run and it is
    // still hidden. Closing its window ends Run; the application destroys it afterwards and
    // empties the reference.
    template <class T, class... Args>
    void CreateForm(T*& reference, Args&&... args) {
        reference = NewForm<T>(std::forward<Args>(args)...);
        SetMainForm(reference, [&reference] {
            delete reference;
            reference = nullptr;
        });
    }
    // Shows the main form, then handles events until its window is closed. Returns the exit
    // status.
    int Run();

  private:
    void SetMainForm(Form* form, std::function<void()> destroy);

    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
