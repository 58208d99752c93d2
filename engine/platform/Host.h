#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// The program around the game, reached through the static methods of its classes.
class Host {
public:
    /// Spelled as the Java runtime does: "org/example/Main", "open", "(Ljava/lang/String;)V".
    struct Method {
        std::string className, name, signature;
    };
    using Argument = std::variant<int, std::string>;

    virtual ~Host() = default;

    /// The result of a boolean method; false for any other, and for one that the host lacks.
    virtual bool call(const Method& method, const std::vector<Argument>& arguments) = 0;
};

/// The installed host if there is one, else the running engine's. Held for the length of a call, so that a
/// host taken away on another thread lives on until the call returns.
std::shared_ptr<Host> host();

/// For a program that loads the game as a library, such as a Java virtual machine: from then on its host
/// answers the game's calls, whichever host an engine is set up with. Null takes it away again.
void installHost(std::shared_ptr<Host> host);

}  // namespace engine
