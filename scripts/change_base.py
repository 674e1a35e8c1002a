"""The point a change is measured from, shared by the checks of a change
(check_includes, check_format): where this branch left the main line, or,
on the main line, the commit before HEAD (a merge: the whole branch)."""

import subprocess


def git(*args, check=True):
    """git's output, stripped; None when it fails and `check` holds."""
    result = subprocess.run(["git", *args], capture_output=True, text=True)
    if check and result.returncode != 0:
        return None
    return result.stdout.strip()


def find_base():
    """The commit the change is measured from, and how it was found; None
    when the history does not tell it."""
    if git("rev-parse", "--verify", "-q", "HEAD") is None:
        return None, "no commit"
    for main in ("origin/main", "main", "origin/master", "master"):
        if git("rev-parse", "--verify", "-q", main + "^{commit}") is None:
            continue
        base = git("merge-base", "HEAD", main)
        head = git("rev-parse", "HEAD")
        if base and base != head:
            return base, f"where this branch left {main}"
        break
    # On the main line: what its last commit (a merge: the whole branch) brought.
    parent = git("rev-parse", "--verify", "-q", "HEAD^1")
    if parent:
        return parent, "the commit before HEAD"
    return None, "no history before HEAD"


def untracked():
    """Files git does not track and does not ignore, relative to the root."""
    return (git("ls-files", "--others", "--exclude-standard") or "").splitlines()
