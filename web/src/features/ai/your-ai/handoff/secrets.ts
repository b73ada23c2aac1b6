// The one check every hand-off runs before a prompt goes into a link: a
// link lands in another app's history, logs and crash reports, so a prompt
// that looks like it carries a credential is only ever copied. New kinds
// join this table; the check itself does not change.

export interface SecretKind {
  kind: string;
  pattern: RegExp;
}

export const SECRET_KINDS: readonly SecretKind[] = [
  { kind: 'private_key', pattern: /-----BEGIN (?:[A-Z0-9]+ )*PRIVATE KEY(?: BLOCK)?-----/ },
  // OpenAI and Anthropic secret keys ("sk-…", "sk-proj-…", "sk-ant-…").
  { kind: 'api_secret_key', pattern: /(?<![A-Za-z0-9])sk-[A-Za-z0-9_-]{20,}/ },
  // Classic tokens (personal, OAuth, user-to-server, server-to-server,
  // refresh) and fine-grained personal access tokens.
  { kind: 'github_token', pattern: /(?<![A-Za-z0-9])gh[pousr]_[A-Za-z0-9]{36,}/ },
  { kind: 'github_fine_grained_token', pattern: /(?<![A-Za-z0-9])github_pat_[A-Za-z0-9_]{22,}/ },
  { kind: 'slack_token', pattern: /(?<![A-Za-z0-9])xox[abposre]-[A-Za-z0-9-]{10,}/ },
  { kind: 'aws_access_key_id', pattern: /(?<![A-Z0-9])(?:AKIA|ASIA|ABIA|ACCA)[A-Z0-9]{16}(?![A-Z0-9])/ },
  // A JSON header ("{\"…" in base64url) and two more base64url parts.
  { kind: 'json_web_token', pattern: /(?<![A-Za-z0-9_-])eyJ[A-Za-z0-9_-]{5,}\.[A-Za-z0-9_-]{5,}\.[A-Za-z0-9_-]{5,}/ },
  { kind: 'bearer_credential', pattern: /\bBearer\s+[A-Za-z0-9._~+/=-]{20,}/i },
  // Task prompts carry what people paste into tasks: keys of AI vendors,
  // code hosts, chat services and cloud providers.
  { kind: 'google_api_key', pattern: /(?<![A-Za-z0-9_-])AIza[0-9A-Za-z_-]{35}/ },
  { kind: 'google_oauth_token', pattern: /\bya29\.[0-9A-Za-z_-]{20,}/ },
  { kind: 'huggingface_token', pattern: /(?<![A-Za-z0-9])hf_[A-Za-z0-9]{34,}/ },
  { kind: 'gitlab_token', pattern: /(?<![A-Za-z0-9])glpat-[A-Za-z0-9_-]{20,}/ },
  { kind: 'slack_webhook', pattern: /https:\/\/hooks\.slack\.com\/services\/T[A-Z0-9]+\/B[A-Z0-9]+\/[A-Za-z0-9]+/ },
  { kind: 'discord_bot_token', pattern: /(?<![A-Za-z0-9])[MN][A-Za-z\d]{23,27}\.[\w-]{6}\.[\w-]{27,}/ },
  { kind: 'azure_storage_key', pattern: /AccountKey=[A-Za-z0-9+/=]{40,}/ },
  { kind: 'digitalocean_token', pattern: /\bdop_v1_[a-f0-9]{64}\b/ },
];

// The first kind of secret the text seems to hold, or null.
export function secretKindIn(text: string): string | null {
  for (const { kind, pattern } of SECRET_KINDS) if (pattern.test(text)) return kind;
  return null;
}

export function looksLikeSecret(text: string): boolean {
  return secretKindIn(text) !== null;
}
