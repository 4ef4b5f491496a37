Keelview sample payload: placeholder boot loader module "probe.mod".
