import PageReady from './page-ready';

export default function Home() {
  return (
    <main className="flex min-h-screen items-center justify-center bg-white text-slate-900">
      <h1 className="text-3xl font-semibold">Orvane PDF</h1>
      <PageReady />
    </main>
  );
}
