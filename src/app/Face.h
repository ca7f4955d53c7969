#pragma once

#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fault.h"

namespace game {

/// Every face that a program asks or fills, found as it is built: a face that is asked anywhere, or filled anywhere,
/// is listed before main, whether or not a test knows of it.
namespace Faces {

struct Listed {
    /// The face's type, as the compiler spells it.
    std::string name;
    bool (*filled)();
};

/// In no set order.
const std::vector<Listed>& All();
bool List(Listed face);

/// The compiler's spelling of a type, within a function's name.
template <class T>
std::string NameOf() {
    return std::source_location::current().function_name();
}

} // namespace Faces

/// The base of a face that a lower folder calls and a higher one fills in before the game starts:
/// `class Loot : public Face<Loot>`. Every face is filled in each program that links the game, so asking one that
/// never was is a fault: the folder that fills it is missing, or forgot to. It then answers as a plain `T`, whose calls
/// do nothing.
template <class T>
class Face {
public:
    /// The face in use. Costs a test and a load while it is filled.
    static T& Get() {
        if (T* face = Slot()) return *face;
        engine::Faults::Report(std::string("a face that was never filled was asked: ") +
                               std::source_location::current().function_name());
        return Plain();
    }
    /// For the folder that fills it in, once, before the game starts.
    static void Set(T& face) { Slot() = &face; }
    static bool IsFilled() { return Slot() != nullptr; }

private:
    // Asking a face makes its plain answer and filling one makes the filler, so either lists the face.
    Face() { (void)kListed; }
    friend T;

    static T*& Slot() {
        static T* face = nullptr;
        return face;
    }
    static T& Plain() {
        static T plain;
        return plain;
    }

    static inline const bool kListed = Faces::List({Faces::NameOf<T>(), &IsFilled});
};

} // namespace game
