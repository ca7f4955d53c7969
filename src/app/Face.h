#pragma once

namespace game {

/// The base of a face that a lower folder calls and a higher one fills in before the game starts:
/// `class Loot : public Face<Loot>`. Until one is set, `Get()` gives a plain `T`, whose calls do nothing.
template <class T>
class Face {
public:
    /// The face in use: the one that was set, or the plain one.
    static T& Get() { return *Slot(); }
    /// For the folder that fills it in, once, before the game starts.
    static void Set(T& face) { Slot() = &face; }

private:
    Face() = default;
    friend T;

    static T*& Slot() {
        static T none;
        static T* face = &none;
        return face;
    }
};

} // namespace game
