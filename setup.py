"""Builds libSumtext with CMake, and the CPython binding of its C interface beside it.

The library is built from this repository's sources as it is for C++ users, and its shared
object is put into the package; the binding finds it there through its RUNPATH $ORIGIN, so
`import sumtext` needs no LD_LIBRARY_PATH.

With SUMTEXT_LIBRARY_DIR set to a folder that holds an already built libSumtext.so (as a
distribution's package does, which ships the library in a package of its own), the binding
links that one instead, with no RUNPATH: the loader finds the installed library itself.
"""

import os
import re
import shutil
import subprocess
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = Path(__file__).resolve().parent


def project_version() -> str:
    """The version given to project() in CMakeLists.txt, the one version of the library."""
    text = (ROOT / "CMakeLists.txt").read_text(encoding="utf-8")
    match = re.search(r"project\(\s*Sumtext\s+VERSION\s+([0-9.]+)", text)
    if match is None:
        raise RuntimeError("CMakeLists.txt names no project(Sumtext VERSION ...)")
    return match.group(1)


class BuildWithLibrary(build_ext):
    """build_ext that first builds libSumtext and puts it where the binding will look for it."""

    def run(self) -> None:
        # The binding is built anew each time: the same build folder serves both ways of
        # linking, and a binding left from the other way would be taken as up to date.
        self.force = True
        package_dir = Path(self.get_ext_fullpath("sumtext._sumtext")).parent
        installed = os.environ.get("SUMTEXT_LIBRARY_DIR")
        if installed:
            for stale in package_dir.glob("libSumtext.so.*"):
                stale.unlink()
            for extension in self.extensions:
                extension.library_dirs.append(installed)
                extension.runtime_library_dirs.clear()
            super().run()
            return
        binary_dir = Path(self.build_temp).resolve() / "libsumtext"
        configure = [
            "cmake", "-S", str(ROOT), "-B", str(binary_dir),
            "-DCMAKE_BUILD_TYPE=Release",
            "-DSUMTEXT_TESTS=OFF", "-DSUMTEXT_BENCH=OFF", "-DSUMTEXT_FUZZ=OFF", "-DBUILD_TESTING=OFF",
        ]
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", "4")
        subprocess.run(configure, check=True)
        subprocess.run(["cmake", "--build", str(binary_dir), "--target", "Sumtext", "-j", jobs], check=True)

        # libSumtext.so links to the file named by the library's SONAME, which the binding
        # records as its dependency; that file goes into the package.
        links = [p for p in binary_dir.rglob("libSumtext.so") if p.is_symlink()]
        if len(links) != 1:
            raise RuntimeError(f"expected one libSumtext.so link in {binary_dir}, found {links}")
        soname = os.readlink(links[0])
        package_dir.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(links[0].parent / soname, package_dir / soname)
        for extension in self.extensions:
            extension.library_dirs.append(str(links[0].parent))
        super().run()


setup(
    version=project_version(),
    ext_modules=[
        Extension(
            "sumtext._sumtext",
            sources=["python/sumtext/_sumtext.c"],
            include_dirs=[str(ROOT)],
            libraries=["Sumtext"],
            runtime_library_dirs=["$ORIGIN"],
            extra_compile_args=["-std=c99", "-Wall", "-Wextra", "-Werror"],
        )
    ],
    cmdclass={"build_ext": BuildWithLibrary},
)
