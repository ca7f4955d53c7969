#include "app/Face.h"

namespace game::Faces {
namespace {

// Filled by the static members of each face before main, in whatever order the program's parts start.
std::vector<Listed>& Faces() {
    static std::vector<Listed> faces;
    return faces;
}

} // namespace

const std::vector<Listed>& All() {
    return Faces();
}

bool List(Listed face) {
    Faces().push_back(std::move(face));
    return true;
}

} // namespace game::Faces
