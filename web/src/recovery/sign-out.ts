// Signing out from a screen that failed: a service that does not answer the
// revoke must not keep the person on a broken screen.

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
