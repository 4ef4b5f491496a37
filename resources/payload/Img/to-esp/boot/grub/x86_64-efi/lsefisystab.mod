Keelview sample payload: placeholder boot loader module "lsefisystab.mod".
