"""The installed distribution describes itself truly: its version is the library's, its
licence and classifiers are those of the project, and it carries its type information."""

import re
from importlib import metadata
from pathlib import Path

import pytest

import sumtext

ROOT = Path(__file__).resolve().parents[2]


@pytest.fixture(scope="module")
def distribution() -> metadata.Distribution:
    return metadata.distribution("sumtext")


def test_the_version_is_the_one_given_to_cmake(distribution):
    cmake = (ROOT / "CMakeLists.txt").read_text(encoding="utf-8")
    version = re.search(r"project\(\s*Sumtext\s+VERSION\s+([0-9.]+)", cmake).group(1)
    assert distribution.version == version


@pytest.mark.parametrize(
    "field, want",
    [
        ("Name", "sumtext"),
        ("License", "MIT"),
        ("Requires-Python", ">=3.10"),
    ],
)
def test_fields(distribution, field, want):
    assert distribution.metadata[field] == want


@pytest.mark.parametrize(
    "classifier",
    [
        "License :: OSI Approved :: MIT License",
        "Natural Language :: Russian",
        "Operating System :: POSIX :: Linux",
        "Programming Language :: Python :: 3",
        "Typing :: Typed",
    ],
)
def test_classifiers(distribution, classifier):
    assert classifier in distribution.metadata.get_all("Classifier")


def test_the_package_is_typed_and_ships_no_sources(distribution):
    files = {str(f) for f in distribution.files}
    assert {"sumtext/py.typed", "sumtext/__init__.pyi", "sumtext/_sumtext.pyi"} <= files
    assert not [f for f in files if f.endswith((".c", ".h"))]
    assert Path(sumtext.__file__).parent == Path(distribution.locate_file("sumtext"))
