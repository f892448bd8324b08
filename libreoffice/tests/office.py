"""A LibreOffice of its own for a test or a benchmark: a temporary user profile with
sumtext.oxt installed, `soffice --headless` listening on a private pipe, and a UNO connection
to it; leaving the block ends that soffice and removes the profile.

    with office.Office(oxt) as lo:
        sheet = lo.new_sheet()
        sheet.getCellByPosition(0, 0).setFormula('=SUMTEXT.MONEY(1234.56)')
"""

import os
import pwd
import shutil
import subprocess
import tempfile
import time
from pathlib import Path

import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException

NOBODY = pwd.getpwnam("nobody")
PROGRAM = Path(os.environ.get("SUMTEXT_OFFICE_PROGRAM", "/usr/lib/libreoffice/program"))


def properties(**values):
    """A tuple of PropertyValue, as UNO's loading and storing calls take them."""
    result = []
    for name, value in values.items():
        item = PropertyValue()
        item.Name, item.Value = name, value
        result.append(item)
    return tuple(result)


class Office:
    """soffice with the extension in a profile of its own; only this soffice is ended."""

    def __init__(self, oxt=None, start_seconds=60, ui_locale=None, settings=()):
        self.oxt = oxt
        self.ui_locale = ui_locale
        self.settings = settings
        self.start_seconds = start_seconds
        self.folder = Path(tempfile.mkdtemp(prefix="sumtext-office-"))
        self.profile = uno.systemPathToFileUrl(str(self.folder / "profile"))
        self.pipe = f"sumtext_{os.getpid()}_{self.folder.name}"
        self.process = None
        self.desktop = None

    def environment(self):
        return f"-env:UserInstallation={self.profile}"

    def __enter__(self):
        try:
            if self.oxt is not None:
                self._add_extension()
            self._configure()
            self.process = subprocess.Popen(
                [str(PROGRAM / "soffice"), "--headless", "--invisible", "--nologo", "--norestore", "--nodefault",
                 "--nolockcheck", self.environment(), f"--accept=pipe,name={self.pipe};urp;"],
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.desktop = self._connect()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def _configure(self):
        """The profile's settings: the interface language, the one function names and help are
        shown in, and any others asked for as (path, property, value)."""
        items = list(self.settings)
        if self.ui_locale is not None:
            items += [("/org.openoffice.Setup/L10N", "ooLocale", self.ui_locale),
                      ("/org.openoffice.Setup/L10N", "ooSetupSystemLocale", self.ui_locale),
                      ("/org.openoffice.Office.Linguistic/General", "UILocale", self.ui_locale)]
        if not items:
            return
        user = self.folder / "profile" / "user"
        user.mkdir(parents=True, exist_ok=True)
        file = user / "registrymodifications.xcu"
        written = "".join(f'<item oor:path="{path}"><prop oor:name="{name}" oor:op="fuse"><value>{value}</value></prop></item>'
                          for path, name, value in items)
        if file.exists():
            text = file.read_text(encoding="utf-8").replace("</oor:items>", written + "</oor:items>")
        else:
            text = ('<?xml version="1.0" encoding="UTF-8"?><oor:items xmlns:oor="http://openoffice.org/2001/registry" '
                    'xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">'
                    + written + "</oor:items>")
        file.write_text(text, encoding="utf-8")

    def _connect(self):
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
        url = f"uno:pipe,name={self.pipe};urp;StarOffice.ComponentContext"
        deadline = time.monotonic() + self.start_seconds
        while True:
            try:
                context = resolver.resolve(url)
                break
            except NoConnectException:
                if self.process.poll() is not None or time.monotonic() > deadline:
                    raise RuntimeError(f"soffice did not open its pipe {self.pipe}") from None
                time.sleep(0.2)
        self.context = context
        return context.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", context)

    def _add_extension(self):
        """`unopkg add` into the profile. unopkg refuses root a user's profile, so as root it runs
        as nobody on a profile nobody owns, which root's soffice then uses as it is."""
        oxt = self.folder / Path(self.oxt).name
        shutil.copyfile(self.oxt, oxt)
        command = [str(PROGRAM / "unopkg"), "add", "--suppress-license", self.environment(), str(oxt)]
        environment = dict(os.environ)
        if os.geteuid() == 0:
            for path in (self.folder, oxt):
                os.chown(path, NOBODY.pw_uid, NOBODY.pw_gid)
            command = ["setpriv", f"--reuid={NOBODY.pw_uid}", f"--regid={NOBODY.pw_gid}", "--clear-groups"] + command
            environment["HOME"] = str(self.folder)
        # unopkg now and then dies of a signal (SIGSEGV); it is then run again, at most twice.
        for _ in range(3):
            done = subprocess.run(command, stdout=subprocess.DEVNULL, env=environment, timeout=120)
            if done.returncode >= 0:
                break
        done.check_returncode()

    def new_document(self):
        return self.desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0, properties(Hidden=True))

    def load(self, path):
        return self.desktop.loadComponentFromURL(uno.systemPathToFileUrl(str(path)), "_blank", 0,
                                                 properties(Hidden=True))

    def convert(self, source, to, folder):
        """soffice --headless --convert-to, run on the same profile once this one has ended."""
        subprocess.run([str(PROGRAM / "soffice"), "--headless", "--norestore", self.environment(), "--convert-to", to,
                        "--outdir", str(folder), str(source)], check=True, stdout=subprocess.DEVNULL, timeout=120)

    def end(self):
        """Ends this soffice: asked to, then killed if it will not."""
        if self.process is None:
            return
        if self.process.poll() is None:
            try:
                if self.desktop is not None:
                    self.desktop.terminate()
            except Exception:  # the bridge goes down as soffice ends
                pass
            try:
                self.process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.process = None
        self.desktop = None

    def __exit__(self, *exc):
        self.end()
        shutil.rmtree(self.folder, ignore_errors=True)
        return False
