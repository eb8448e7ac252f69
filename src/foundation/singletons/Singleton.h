#pragma once

namespace BraskoEngine {

/// A slot for one object, which stays until that same object is taken out.
template <class T>
class Singleton {
public:
    static bool Set(T*& slot, T* object) {
        if (object == nullptr || slot != nullptr) {
            return false;
        }
        slot = object;
        return true;
    }

    static bool Unset(T*& slot, T* object) {
        if (object == nullptr || slot != object) {
            return false;
        }
        slot = nullptr;
        return true;
    }

    bool Set(T* object) { return Set(_instance, object); }
    bool Unset(T* object) { return Unset(_instance, object); }
    bool _pExists() const { return _instance != nullptr; }
    T* _pInstance() const { return _instance; }

    /// Null empties the slot; an occupied slot is never replaced.
    void _pInstance(T* object) {
        if (object != nullptr) {
            Set(object);
        } else {
            Unset(_instance);
        }
    }

private:
    T* _instance = nullptr;
};

} // namespace BraskoEngine
