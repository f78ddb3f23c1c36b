#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A pair of shaders. docs/engine.md lists the attributes and uniforms that they are given.
class Program : public RefCounted {
public:
    /// Empty, with a log line, when the files are missing or do not compile.
    static IntrusivePtr<Program> fromFiles(const std::string& vertexFile, const std::string& fragmentFile);
    /// "default" or "grayscale"; empty for any other name.
    static IntrusivePtr<Program> builtIn(std::string_view name);

    /// Builds the program anew. One that failed draws as the default does.
    bool load(const std::string& vertexFile, const std::string& fragmentFile);

    DeviceProgram* device() const { return _program.get(); }

private:
    bool compile(const std::string& vertexSource, const std::string& fragmentSource, const std::string& name);

    std::unique_ptr<DeviceProgram> _program;
};

/// One node's use of a program: the values of its uniforms.
class ProgramState : public RefCounted {
public:
    using Textures = std::map<std::string, IntrusivePtr<Texture>>;

    explicit ProgramState(Program* program) : _program(program) {}

    Program& program() const { return *_program; }
    const Textures& textures() const { return _textures; }
    void setUniformTexture(const std::string& name, Texture* texture) { _textures[name] = texture; }

    bool drawsLike(const ProgramState& other) const {
        return _program == other._program && _textures == other._textures;
    }

private:
    IntrusivePtr<Program> _program;
    Textures _textures;
};

} // namespace engine
