Keelview sample payload: placeholder boot loader module "efinet.mod".
