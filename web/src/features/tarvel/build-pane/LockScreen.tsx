// What a viewer who cannot configure the tarvel sees under Build.
import type { BuildAdmin } from './types.ts';

export function LockScreen({ tarvelName, admins }: { tarvelName: string; admins: BuildAdmin[] | null }) {
  return (
    <section className="build-lock" aria-label="Build">
      <h2>You're not an admin of {tarvelName}</h2>
      <p>
        Only Tarvel admins and workspace admins build here: its pages, data, and automation. Ask an admin to make a change or to make you an admin.
      </p>
      {admins === null ? null : admins.length === 0 ? (
        <p>This Tarvel has no admins of its own. Ask a workspace admin.</p>
      ) : (
        <>
          <h3>{admins.length === 1 ? 'Admin' : 'Admins'}</h3>
          <ul className="build-admins">
            {admins.map((admin) => (
              <li key={admin.id}>
                {admin.avatarUrl ? <img src={admin.avatarUrl} alt="" width={24} height={24} /> : <span className="build-avatar" aria-hidden="true">{admin.displayName.slice(0, 1)}</span>}
                <span>{admin.displayName}</span>
              </li>
            ))}
          </ul>
        </>
      )}
    </section>
  );
}
