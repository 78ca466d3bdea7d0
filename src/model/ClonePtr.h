#pragma once
// An owning pointer that deep-copies its object when it is copied, so that a
// record holding one stays a plain value. The copy and delete operations are
// captured when the object is made, which lets records hold a ClonePtr of a
// class that is only declared where the record is.

#include <memory>
#include <utility>

template <class T>
class ClonePtr {
public:
    ClonePtr() = default;

    template <class... Args>
    static ClonePtr make(Args&&... args)
    {
        ClonePtr p;
        p.m_obj = new T(std::forward<Args>(args)...);
        p.m_clone = [](const void* o) -> void* { return new T(*static_cast<const T*>(o)); };
        p.m_delete = [](void* o) { delete static_cast<T*>(o); };
        return p;
    }

    ClonePtr(const ClonePtr& other)
        : m_obj(other.m_obj ? other.m_clone(other.m_obj) : nullptr),
          m_clone(other.m_clone), m_delete(other.m_delete)
    {
    }
    ClonePtr(ClonePtr&& other) noexcept
        : m_obj(std::exchange(other.m_obj, nullptr)), m_clone(other.m_clone),
          m_delete(other.m_delete)
    {
    }
    ClonePtr& operator=(ClonePtr other) noexcept
    {
        std::swap(m_obj, other.m_obj);
        std::swap(m_clone, other.m_clone);
        std::swap(m_delete, other.m_delete);
        return *this;
    }
    ~ClonePtr()
    {
        if (m_obj)
            m_delete(m_obj);
    }

    T* get() const { return static_cast<T*>(m_obj); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return m_obj != nullptr; }
    void reset() { *this = ClonePtr(); }

private:
    void* m_obj = nullptr;
    void* (*m_clone)(const void*) = nullptr;
    void (*m_delete)(void*) = nullptr;
};
