// Whether the member's e-mail counts as verified, and whether the profile
// offers to send a verification e-mail.

export interface SignInMethod {
  provider: string;
  email: string | null;
  emailVerified: boolean | null;
}

export interface EmailState {
  verified: boolean;
  // An unverified password method: "Not verified" with the send button.
  mayVerify: boolean;
  hint: string;
}

const PASSWORD = 'basic';

export function emailState(methods: readonly SignInMethod[]): EmailState {
  const password = methods.find((m) => m.provider === PASSWORD);
  const verified = password ? password.emailVerified === true : methods.some((m) => m.emailVerified === true);
  if (password && !verified) {
    return { verified, mayVerify: true, hint: 'Can’t be changed here. Verify it to sign in to this account with Google or Slack too.' };
  }
  return { verified, mayVerify: false, hint: 'Can’t be changed here.' };
}
