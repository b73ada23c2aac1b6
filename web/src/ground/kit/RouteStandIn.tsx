// What a route shows until its screen lands: the route's name and where
// the window is.
import { useLocation } from 'react-router';
import './route-stand-in.css';

export function RouteStandIn({ name }: { name: string }) {
  const location = useLocation();
  return (
    <div className="route-stand-in" data-route-stand-in={name}>
      <h1>{name}</h1>
      <p className="hint route-stand-in-path">{location.pathname + location.search + location.hash}</p>
    </div>
  );
}

export function BusyPlaceholder() {
  return <div className="route-busy" aria-busy="true" />;
}
