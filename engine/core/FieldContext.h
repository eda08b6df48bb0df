// engine/core/FieldContext.h
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
struct TypeInfo;

/// State of one JSON read: where we are (file and JSON path, for error messages), the
/// errors found so far, and the object references to wire once the whole tree exists.
class FieldReadContext {
public:
    struct PendingRef {
        std::string path;              ///< Relative to the root of the tree being built.
        const TypeInfo* wanted;        ///< GameObject, or the component type to find there.
        std::function<void(Object*)> assign;
        std::string where;             ///< JSON path of the field, for errors.
    };

    explicit FieldReadContext(std::string file = {}) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }
    /// The JSON path of the value being read, "$" at the top.
    std::string Path() const;
    /// The key must outlive the step (a field name, or a key of the JSON being read).
    void PushKey(std::string_view key);
    void PushIndex(size_t index);
    void Pop();

    /// Records and logs an error naming the file and the JSON path.
    void Error(std::string_view message);
    const std::vector<std::string>& Errors() const { return errors_; }
    bool Ok() const { return errors_.empty(); }

    /// Asks the tree builder to assign the object found at `path` once the tree is built.
    void RequestRef(std::string path, const TypeInfo* wanted, std::function<void(Object*)> assign);
    std::vector<PendingRef>& PendingRefs() { return pending_; }

    /// Objects outside the tree that a cloned tree keeps pointing at ({"ext": index}).
    std::vector<Object*> externals;

private:
    /// One step of the JSON path; keys point at field names or JSON keys, which outlive
    /// the read, so pushing a step never allocates once the vector has grown.
    struct Step {
        std::string_view key;
        size_t index;
    };
    std::string file_;
    std::vector<Step> path_;
    std::vector<std::string> errors_;
    std::vector<PendingRef> pending_;
};

/// State of one JSON write: how to name a referenced object inside the tree being written.
class FieldWriteContext {
public:
    /// Returns the path of an object relative to the root being written; false when outside.
    std::function<bool(const Object* object, std::string& path)> pathOf;
    /// Objects outside the tree, written as {"ext": index}.
    std::vector<Object*> externals;
};

/// RAII helper that pushes a key or index on a read context for the duration of a scope.
class FieldPathScope {
public:
    FieldPathScope(FieldReadContext& ctx, std::string_view key) : ctx_(ctx) { ctx_.PushKey(key); }
    FieldPathScope(FieldReadContext& ctx, size_t index) : ctx_(ctx) { ctx_.PushIndex(index); }
    ~FieldPathScope() { ctx_.Pop(); }
    FieldPathScope(const FieldPathScope&) = delete;
    FieldPathScope& operator=(const FieldPathScope&) = delete;

private:
    FieldReadContext& ctx_;
};

}  // namespace engine
