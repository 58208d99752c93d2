// The scene compiler: one drawing in, a scene file and its pictures out. See art/README.md.

#include <fstream>
#include <iostream>

#include "tools/scenec/SceneCompiler.h"

namespace fs = std::filesystem;

namespace {

void write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing inside the test makes a failure show here that would otherwise pass unnoticed when
    // the stream closes.
    if (!(stream << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

std::string escaped(const fs::path& path) {
    std::string result;
    for (const char letter : path.string()) result += letter == ' ' ? "\\ " : std::string(1, letter);
    return result;
}

}  // namespace

int main(int count, char** arguments) try {
    if (count != 6)
        throw std::runtime_error("usage: scenec DRAWING SYMBOL_FOLDER RES_FOLDER SUBFOLDER STAMP");
    const fs::path source = arguments[1], res = arguments[3], folder = res / arguments[4],
                   stamp = arguments[5];

    scenec::Drawing drawing(source, arguments[2]);
    if (drawing.root().attribute("data-sheet").as_bool()) {
        scenec::compileSheet(drawing, folder / "Images", res);
    } else {
        // The file's name without its ending names the scene file and begins its pictures' names:
        // "hall.svg" gives "hall.csb" and "hall-door.png".
        const std::string name = source.stem();
        scenec::SceneCompiler compiler(drawing, name, folder / "Images");
        write(folder / (name + ".csb"), engine::encodeScene(compiler.compile()));
    }

    // Tells the build which symbol files this drawing depends on.
    std::string rule = escaped(stamp) + ": " + escaped(source);
    // Has to come after the compiling, since the set only holds the symbol files used so far.
    for (const fs::path& used : drawing.sources()) rule += " " + escaped(used);
    write(stamp.string() + ".d", rule + "\n");
    // Written last, so a run that throws earlier leaves the stamp as it was.
    write(stamp, "");
    return 0;
} catch (const std::exception& fault) {
    std::cerr << (count > 1 ? arguments[1] : "scenec") << ": " << fault.what() << '\n';
    return 1;
}
