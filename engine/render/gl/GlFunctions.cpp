/*
 * Fills a table of OpenGL function pointers by name, through a lookup the caller supplies. Load
 * runs down the whole list in one pass; Fetch stores each pointer and adds any absent name to a
 * shared string, so one failed start reports all the gaps together. Required results fold into a
 * single flag, while the indirect draw is looked up apart and cannot make the load fail. A new
 * entry point needs both a slot in the struct and a line here.
 */
#include "engine/render/gl/GlFunctions.h"

namespace engine::gl {

namespace {
// F is deduced from the slot, so one helper serves every signature. Nothing ties the slot to the
// string, though: a name paired with the wrong slot still compiles and would call through the
// wrong type.
template <class F>
bool Fetch(GlFunctions::GetProc getProc, F& slot, const char* name, std::string& missing) {
    // The slot is overwritten even when the lookup gives null, so loading again never keeps a
    // stale pointer.
    slot = reinterpret_cast<F>(getProc(name));
    if (slot) return true;
    // The separator goes in only before a second or later name: with glFinish and glClear absent
    // the text becomes "glFinish, glClear".
    if (!missing.empty()) missing += ", ";
    missing += name;
    return false;
}
}  // namespace

// Names are appended and the string is not cleared first, so pass an empty one. After a false
// return the table is part filled: found entries are set and absent ones are null.
bool GlFunctions::Load(GetProc getProc, std::string& missing) {
    bool ok = true;
    // The &= form does not short-circuit as && would, so later entries are still fetched and
    // reported after a miss. The lookup must also resolve old entry points such as this one; on
    // Windows wglGetProcAddress returns null for OpenGL 1.1 functions, which come from
    // opengl32.dll instead.
    ok &= Fetch(getProc, GetString, "glGetString", missing);
    ok &= Fetch(getProc, GetStringi, "glGetStringi", missing);
    ok &= Fetch(getProc, GetIntegerv, "glGetIntegerv", missing);
    ok &= Fetch(getProc, GetError, "glGetError", missing);
    ok &= Fetch(getProc, Finish, "glFinish", missing);
    ok &= Fetch(getProc, Viewport, "glViewport", missing);
    ok &= Fetch(getProc, Scissor, "glScissor", missing);
    ok &= Fetch(getProc, ClearColor, "glClearColor", missing);
    ok &= Fetch(getProc, ClearDepth, "glClearDepth", missing);
    ok &= Fetch(getProc, Clear, "glClear", missing);
    ok &= Fetch(getProc, Enable, "glEnable", missing);
    ok &= Fetch(getProc, Disable, "glDisable", missing);
    ok &= Fetch(getProc, BlendFunc, "glBlendFunc", missing);
    ok &= Fetch(getProc, BlendFuncSeparate, "glBlendFuncSeparate", missing);
    ok &= Fetch(getProc, DepthMask, "glDepthMask", missing);
    ok &= Fetch(getProc, DepthFunc, "glDepthFunc", missing);
    ok &= Fetch(getProc, CullFace, "glCullFace", missing);
    ok &= Fetch(getProc, FrontFace, "glFrontFace", missing);
    ok &= Fetch(getProc, GetActiveUniform, "glGetActiveUniform", missing);
    ok &= Fetch(getProc, Uniform2f, "glUniform2f", missing);
    ok &= Fetch(getProc, Uniform3f, "glUniform3f", missing);
    ok &= Fetch(getProc, PixelStorei, "glPixelStorei", missing);
    ok &= Fetch(getProc, GenTextures, "glGenTextures", missing);
    ok &= Fetch(getProc, BindTexture, "glBindTexture", missing);
    ok &= Fetch(getProc, TexImage2D, "glTexImage2D", missing);
    ok &= Fetch(getProc, TexSubImage2D, "glTexSubImage2D", missing);
    ok &= Fetch(getProc, TexParameteri, "glTexParameteri", missing);
    ok &= Fetch(getProc, DeleteTextures, "glDeleteTextures", missing);
    ok &= Fetch(getProc, ActiveTexture, "glActiveTexture", missing);
    ok &= Fetch(getProc, GenFramebuffers, "glGenFramebuffers", missing);
    ok &= Fetch(getProc, BindFramebuffer, "glBindFramebuffer", missing);
    ok &= Fetch(getProc, FramebufferTexture2D, "glFramebufferTexture2D", missing);
    ok &= Fetch(getProc, GenRenderbuffers, "glGenRenderbuffers", missing);
    ok &= Fetch(getProc, BindRenderbuffer, "glBindRenderbuffer", missing);
    ok &= Fetch(getProc, RenderbufferStorage, "glRenderbufferStorage", missing);
    ok &= Fetch(getProc, FramebufferRenderbuffer, "glFramebufferRenderbuffer", missing);
    ok &= Fetch(getProc, CheckFramebufferStatus, "glCheckFramebufferStatus", missing);
    ok &= Fetch(getProc, DeleteFramebuffers, "glDeleteFramebuffers", missing);
    ok &= Fetch(getProc, DeleteRenderbuffers, "glDeleteRenderbuffers", missing);
    ok &= Fetch(getProc, GenVertexArrays, "glGenVertexArrays", missing);
    ok &= Fetch(getProc, BindVertexArray, "glBindVertexArray", missing);
    ok &= Fetch(getProc, DeleteVertexArrays, "glDeleteVertexArrays", missing);
    ok &= Fetch(getProc, GenBuffers, "glGenBuffers", missing);
    ok &= Fetch(getProc, BindBuffer, "glBindBuffer", missing);
    ok &= Fetch(getProc, BufferData, "glBufferData", missing);
    ok &= Fetch(getProc, DeleteBuffers, "glDeleteBuffers", missing);
    ok &= Fetch(getProc, EnableVertexAttribArray, "glEnableVertexAttribArray", missing);
    ok &= Fetch(getProc, DisableVertexAttribArray, "glDisableVertexAttribArray", missing);
    ok &= Fetch(getProc, VertexAttribPointer, "glVertexAttribPointer", missing);
    // Core only since OpenGL 3.3, so an older context may fail on this name while the others
    // resolve.
    ok &= Fetch(getProc, VertexAttribDivisor, "glVertexAttribDivisor", missing);
    ok &= Fetch(getProc, VertexAttrib4f, "glVertexAttrib4f", missing);
    ok &= Fetch(getProc, CreateShader, "glCreateShader", missing);
    ok &= Fetch(getProc, ShaderSource, "glShaderSource", missing);
    ok &= Fetch(getProc, CompileShader, "glCompileShader", missing);
    ok &= Fetch(getProc, GetShaderiv, "glGetShaderiv", missing);
    ok &= Fetch(getProc, GetShaderInfoLog, "glGetShaderInfoLog", missing);
    ok &= Fetch(getProc, DeleteShader, "glDeleteShader", missing);
    ok &= Fetch(getProc, CreateProgram, "glCreateProgram", missing);
    ok &= Fetch(getProc, AttachShader, "glAttachShader", missing);
    ok &= Fetch(getProc, LinkProgram, "glLinkProgram", missing);
    ok &= Fetch(getProc, GetProgramiv, "glGetProgramiv", missing);
    ok &= Fetch(getProc, GetProgramInfoLog, "glGetProgramInfoLog", missing);
    ok &= Fetch(getProc, DeleteProgram, "glDeleteProgram", missing);
    ok &= Fetch(getProc, UseProgram, "glUseProgram", missing);
    ok &= Fetch(getProc, GetUniformLocation, "glGetUniformLocation", missing);
    ok &= Fetch(getProc, Uniform1i, "glUniform1i", missing);
    ok &= Fetch(getProc, Uniform1f, "glUniform1f", missing);
    ok &= Fetch(getProc, Uniform4f, "glUniform4f", missing);
    ok &= Fetch(getProc, UniformMatrix4fv, "glUniformMatrix4fv", missing);
    ok &= Fetch(getProc, DrawElements, "glDrawElements", missing);
    ok &= Fetch(getProc, DrawElementsInstanced, "glDrawElementsInstanced", missing);
    ok &= Fetch(getProc, ReadPixels, "glReadPixels", missing);
    // A separate string keeps an absent optional name out of the caller's error text.
    std::string optional;
    // The result is dropped on purpose: the call is core from OpenGL 4.0, so a 3.3 context may
    // lack it and still load.
    Fetch(getProc, DrawElementsIndirect, "glDrawElementsIndirect", optional);
    return ok;
}

}  // namespace engine::gl
