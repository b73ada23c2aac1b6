// Signing out from a screen that failed. The sign-out clears this computer's
// credentials before it asks the service anything, so it ends at once even
// when the service never answers; the bound is for a vault that hangs.

export const SIGN_OUT_LIMIT_MS = 3_000;

export async function signOutToLogin(
  logout: () => Promise<unknown>,
  replace: (to: string) => void = (to) => window.location.replace(to),
  limitMs = SIGN_OUT_LIMIT_MS,
): Promise<void> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const late = new Promise<void>((resolve) => {
    timer = setTimeout(resolve, limitMs);
  });
  try {
    await Promise.race([logout().catch(() => undefined), late]);
  } finally {
    clearTimeout(timer);
  }
  replace('/login');
}
