#pragma once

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

Host& host();

}  // namespace engine
