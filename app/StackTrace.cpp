#include "app/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <typeinfo>
#include <variant>

#include "base/TextUtil.h"
#include "model/NilObjectException.h"
#include "model/XmlFile.h"

namespace qv {
namespace {

std::string demangle(const char* name) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(name);
}

std::string replaceFirst(std::string text, std::string_view from, std::string_view to) {
  auto at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string rewriteFrame(const std::string& t) {
  std::size_t p1 = t.find('%');
  std::size_t p2 = p1 == std::string::npos ? std::string::npos : t.find('%', p1 + 1);
  std::string before = p1 == std::string::npos ? std::string() : t.substr(0, p1);
  std::string after = p2 == std::string::npos ? t : t.substr(p2 + 1);
  std::string r = replaceFirst(before + after, "o<", " (");
  r = replaceAll(r, ">o<", ",");
  return replaceAll(r, ">", ")");
}

}  // namespace

void TrimStackTrace(std::vector<std::string>& stack) {
  std::string previous;
  for (long i = 0; i < static_cast<long>(stack.size()); ++i) {
    std::string t = stack[i];
    bool dropped = (startsWithIgnoreCase(t, "_") && startsWithIgnoreCase(previous, "_")) || equalsIgnoreCase(t, previous);
    if (dropped) {
      stack.erase(stack.begin() + i);
      --i;
      if (i >= 0) stack[i] = t;
      previous = t;
      continue;
    }
    stack[i] = rewriteFrame(t);
    previous = stack[i];
  }
  if (!stack.empty() && startsWithIgnoreCase(stack.back(), "%")) stack.pop_back();
}

std::string readableClassName(const std::string& fullName) {
  std::string name = fullName;
  if (name.size() >= 9 && equalsIgnoreCase(std::string_view(name).substr(name.size() - 9), "Exception"))
    name.erase(name.size() - 9);
  return name.empty() ? "Unknown exc type" : name;
}

std::string Description(const std::exception_ptr& error) {
  if (!error) return "<null>";
  std::string kind;
  std::string message;
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_cast& e) {
    kind = "Illegal Cast";
    message = e.what();
  } catch (const std::out_of_range& e) {
    message = e.what();
    // The associative containers' at() say which one refused the key.
    kind = containsIgnoreCase(message, "map::at") || containsIgnoreCase(message, "map_base::at") ? "Key Not Found"
                                                                                                  : "Out Of Bounds";
  } catch (const NilObjectException& e) {
    kind = "Nil Object";
    message = e.what();
  } catch (const std::bad_alloc& e) {
    kind = "Out Of Memory";
  } catch (const std::bad_variant_access& e) {
    kind = "Type Mismatch";
    message = e.what();
  } catch (const XmlReadError& e) {
    kind = "Unsupported Format";
    message = e.what();
  } catch (const std::exception& e) {
    kind = readableClassName(demangle(typeid(e).name()));
    message = e.what();
  } catch (...) {
    const std::type_info* type = abi::__cxa_current_exception_type();
    kind = readableClassName(type ? demangle(type->name()) : std::string());
  }
  // Messages are quoted as they are; the report is for the developer.
  if (!message.empty()) kind += " (" + message + ")";
  return kind;
}

std::vector<std::string> currentStack(int skip) {
  void* frames[64];
  int n = backtrace(frames, 64);
  std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, n), std::free);
  std::vector<std::string> out;
  if (!symbols) return out;
  for (int i = skip; i < n; ++i) {
    std::string line = symbols.get()[i];
    auto open = line.find('(');
    auto plus = line.find('+', open == std::string::npos ? 0 : open);
    if (open != std::string::npos && plus != std::string::npos && plus > open + 1)
      out.push_back(demangle(line.substr(open + 1, plus - open - 1).c_str()));
    else
      out.push_back(line);
  }
  return out;
}

}  // namespace qv
